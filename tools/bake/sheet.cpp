/*
 * Turns SVG sheets into drawings that each stand alone as a small SVG document. `Sheet::read`
 * files the palettes, style rules, definitions and symbols of one file as text, with placeholders
 * still in place. Once all files are read, `drawings` goes through each symbol in each variant of
 * its palettes, and `draw` uses `Needs` to follow references and pick up just the definitions and
 * rules that sprite calls for. Errors name the file and line a piece came from.
 */
#include "sheet.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "variant.h"

namespace kolvash::bake {
namespace {

constexpr auto npos = std::string::npos;

/// A stretch of SVG and where it was written.
struct Piece {
  // File and line, for error messages.
  std::string place;
  std::string text;
};

// A sprite as written. `palettes` lists the names of the palettes whose variants it is drawn in.
struct Symbol {
  Piece body;
  std::string id, viewBox, border, palettes;
};

[[noreturn]] void fail(const Piece& piece, const std::string& message) {
  throw std::runtime_error(piece.place + ": " + message);
}

/// Every stretch of `text` between `opening` and the next `closing`.
std::vector<std::string> between(const std::string& text, std::string_view opening, char closing) {
  std::vector<std::string> found;
  for (auto at = text.find(opening); at != npos; at = text.find(opening, at)) {
    at += opening.size();
    // Without a `closing`, the stretch runs to the end of the text. The search goes on from the
    // start of the stretch, so an `opening` inside it is found too.
    found.push_back(text.substr(at, text.find(closing, at) - at));
  }
  return found;
}

// Takes over a string that libxml allocated and frees it. Null, as for a missing attribute,
// becomes empty text.
std::string take(xmlChar* owned) {
  const std::string text = owned ? reinterpret_cast<char*>(owned) : "";
  xmlFree(owned);
  return text;
}

std::string_view nameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }
std::string attribute(const xmlNode* node, const char* name) { return take(xmlGetProp(node, BAD_CAST name)); }

std::vector<xmlNode*> children(xmlNode* parent) {
  std::vector<xmlNode*> elements;
  for (auto* node = xmlFirstElementChild(parent); node; node = xmlNextElementSibling(node)) {
    elements.push_back(node);
  }
  return elements;
}

Variant attributes(const xmlNode* node) {
  Variant all;
  for (const auto* each = node->properties; each; each = each->next) {
    // The local name only, so `xlink:href` turns into `href`, the one form that `resolve` looks
    // for.
    const auto* name = reinterpret_cast<const char*>(each->name);
    all[name] = attribute(node, name);
  }
  return all;
}

/// Leaves out comments and namespace prefixes.
std::string markup(xmlNode* node, std::string_view tag) {
  // Text between elements is lost too, because `children` returns elements only.
  std::string text = fmt::format("<{}", tag);
  for (const auto& [name, value] : attributes(node)) {
    // libxml has already decoded the value, so it is escaped again. `resolve` searches for exactly
    // this form, with one space before the name and double quotes.
    text += fmt::format(" {}=\"{}\"", name, take(xmlEncodeSpecialChars(nullptr, BAD_CAST value.c_str())));
  }
  text += '>';
  for (auto* child : children(node)) text += markup(child, nameOf(child));
  return text + fmt::format("</{}>", tag);
}

class Sheet {
public:
  /// What a later file defines hides what an earlier one does.
  void read(const fs::path& path) {
    const auto bytes = readFile(path);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(bytes.data(), bytes.size(), path.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!document) throw std::runtime_error(path.string() + ": not well-formed XML");
    file_ = path.string();
    // Ids must be unique within a file only, so a sheet can redefine what the common one holds.
    definedHere_.clear();
    for (auto* node : children(xmlDocGetRootElement(document.get()))) {
      const bool symbol = nameOf(node) == "symbol";
      // Symbols are collected as well, so that other sprites can use them or the parts inside
      // them.
      collect(node, symbol);
      if (!symbol) continue;
      symbols_.push_back({{placeOf(node), markup(node, "g")},
                          attribute(node, "id"),
                          attribute(node, "viewBox"),
                          attribute(node, "data-border"),
                          attribute(node, "data-each")});
    }
  }

  std::vector<Drawing> drawings() const {
    std::vector<Drawing> all;
    std::set<std::string> names;
    for (const auto& symbol : symbols_) {
      for (const auto& variant : variantsOf(symbol)) {
        all.push_back(draw(symbol, variant));
        // Covers all files and variants, so a symbol with several variants needs a placeholder in
        // its id.
        if (!names.insert(all.back().name).second)
          fail(symbol.body, "a second sprite named " + all.back().name);
      }
    }
    return all;
  }

private:
  std::string placeOf(const xmlNode* node) const { return fmt::format("{}:{}", file_, xmlGetLineNo(node)); }

  void collect(xmlNode* node, bool inSymbol) {
    const auto tag = nameOf(node);
    if (tag == "style") return addRules({placeOf(node), take(xmlNodeGetContent(node))});
    if (tag == "palette") {
      // Empties a palette of the same name from before, so the two do not mix.
      auto& palette = palettes_[attribute(node, "name")] = {};
      for (auto* variant : children(node)) palette.push_back(attributes(variant));
      return;
    }
    if (const auto id = attribute(node, "id"); !id.empty()) {
      // A sprite that another one uses is a plain group, so that its pivot lands on the place of use.
      const Piece piece{placeOf(node), markup(node, inSymbol && tag == "symbol" ? "g" : tag)};
      if (!inSymbol && !definedHere_.insert(id).second) fail(piece, "a second definition of #" + id);
      if (findPlaceholder(id) != npos) {
        // Such an id is known only once a variant fills it in, so it is kept as a pattern for
        // `definition` to try.
        variableDefinitions_.emplace_back(id, piece);
      } else if (inSymbol) {
        // `emplace` leaves an earlier piece with this id alone, while the assignment below
        // replaces it. A definition outside symbols thus wins over one inside, whichever comes
        // first.
        definitions_.emplace(id, piece);
      } else {
        definitions_[id] = piece;
      }
    }
    for (auto* child : children(node)) collect(child, inSymbol);
  }

  void addRules(const Piece& style) {
    std::string rule;
    int depth = 0;
    for (const char letter : style.text) {
      // The rules go unescaped into the drawing's style element, where these two letters would
      // break the XML.
      rule += letter == '<' || letter == '&' ? ' ' : letter;
      if (letter == '{') ++depth;
      // Cuts only where the outermost brace closes, so a media query stays in one piece with the
      // rules inside it.
      if (letter == '}' && --depth == 0) rules_.push_back({style.place, std::exchange(rule, {})});
    }
  }

  std::vector<Variant> variantsOf(const Symbol& symbol) const {
    // One empty variant to begin with, so a symbol without palettes is drawn once. Each palette
    // multiplies the list: three variants and then two make six.
    std::vector<Variant> combinations(1);
    for (const auto& name : words(symbol.palettes)) {
      const auto palette = palettes_.find(name);
      if (palette == palettes_.end()) fail(symbol.body, "no palette named " + name);
      for (const auto& sofar : std::exchange(combinations, {})) {
        for (auto variant : palette->second) {
          // `insert` keeps what is there, so where two palettes set the same name, the later one
          // wins.
          variant.insert(sofar.begin(), sofar.end());
          combinations.push_back(std::move(variant));
        }
      }
    }
    return combinations;
  }

  const Piece* definition(const std::string& id, const Variant& variant) const {
    // A fixed id goes before any pattern. The pointer leads into the sheet's own containers, which
    // no longer change once drawing starts.
    if (const auto found = definitions_.find(id); found != definitions_.end()) return &found->second;
    for (const auto& [pattern, piece] : variableDefinitions_) {
      if (substitute(pattern, variant) == id) return &piece;
    }
    return nullptr;
  }

  /// Gathers what one drawing needs.
  struct Needs {
    const Sheet& sheet;
    const Variant& variant;
    const std::string& sprite;
    // What the texts resolved so far define and which classes they use. Both only grow.
    std::set<std::string> ids{}, classes{};
    std::string definitions{};

    /// The piece in this variant; what it refers to joins `definitions`.
    std::string resolve(const Piece& piece) {
      const auto text = substitute(piece.text, variant);
      if (const auto open = findPlaceholder(text); open != npos) {
        fail(piece, fmt::format("{} has no value in {}", text.substr(open, text.find('}', open) - open + 1),
                                sprite));
      }
      // Has to come before the references are followed: a piece that refers to itself, directly or
      // in a circle, then finds its id here and the recursion ends.
      for (const auto& id : between(text, " id=\"", '"')) ids.insert(id);
      for (const auto& list : between(text, " class=\"", '"')) {
        for (const auto& name : words(list)) classes.insert(name);
      }
      for (const auto& id : between(text, "href=\"#", '"')) need(id, piece);
      for (const auto& id : between(text, "url(#", ')')) need(id, piece);
      return text;
    }

    void need(const std::string& id, const Piece& user) {
      if (ids.contains(id)) return;
      const auto* piece = sheet.definition(id, variant);
      if (!piece) fail(user, fmt::format("#{} is not defined, but {} uses it", id, sprite));
      // Resolving first puts whatever this piece refers to ahead of it in `definitions`.
      const auto text = resolve(*piece);
      definitions += text;
    }

    /// False only when the rule selects classes and the drawing has none of them.
    bool applies(const Piece& rule) const {
      const auto text = substitute(rule.text, variant);
      const auto selector = text.substr(0, text.find('{'));
      return selector.find('.') == npos || std::ranges::any_of(classes, [&](const std::string& name) {
               // Looks at what follows the class name, so that only whole names match: `red` is
               // found in `.red:hover`, but not in `.red-dark`. The mask keeps the argument of
               // isalnum from being negative.
               return std::ranges::any_of(between(selector, "." + name, '.'), [](const std::string& rest) {
                 return rest.empty() || !(std::isalnum(rest[0] & 255) || rest[0] == '-' || rest[0] == '_');
               });
             });
    }
  };

  Drawing draw(const Symbol& symbol, const Variant& variant) const {
    Drawing drawing{.name = substitute(symbol.id, variant)};
    if (drawing.name.empty()) fail(symbol.body, "a symbol needs an id");
    Needs needs{*this, variant, drawing.name};
    const auto body = needs.resolve(symbol.body);
    // A rule can bring in a pattern whose classes call for further rules.
    std::string style;
    // Repeats until a pass brings no new class. The style is built afresh each time, which keeps
    // the rules in their written order, and definitions are not added twice because their ids are
    // already known.
    for (std::size_t known = npos; known != needs.classes.size();) {
      known = needs.classes.size();
      style.clear();
      for (const auto& rule : rules_) {
        if (needs.applies(rule)) style += needs.resolve(rule);
      }
    }

    const auto box = fmt::format("{}", fmt::join(words(substitute(symbol.viewBox, variant)), " "));
    if (!(std::istringstream(box) >> drawing.left >> drawing.top >> drawing.width >> drawing.height) ||
        drawing.width <= 0 || drawing.height <= 0) {
      fail(symbol.body, drawing.name + " needs a viewBox of left, top, width and height");
    }
    std::istringstream(substitute(symbol.border, variant)) >> drawing.border;
    // Without a fixed aspect ratio, the view box fills whatever pixel size `render` is given, even
    // one that was rounded.
    drawing.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" preserveAspectRatio="none" )"
        R"(stroke-linejoin="round" stroke-linecap="round"><style>{}</style><defs>{}</defs>{}</svg>)",
        box, style, needs.definitions, body);
    return drawing;
  }

  std::string file_;
  std::set<std::string> definedHere_;
  std::map<std::string, std::vector<Variant>> palettes_;
  std::map<std::string, Piece> definitions_;
  std::vector<std::pair<std::string, Piece>> variableDefinitions_;
  std::vector<Piece> rules_;
  std::vector<Symbol> symbols_;
};

}  // namespace

fs::path commonSheetOf(const fs::path& sheet) {
  // The nearest folder wins: for `/art/ui/icons.svg` it looks in `/art/ui`, `/art` and then `/`.
  // An empty path means there is none.
  for (auto folder = fs::absolute(sheet); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::exists(folder / "common.svg")) return folder / "common.svg";
  }
  return {};
}

std::vector<Drawing> readSheet(const fs::path& path) {
  Sheet sheet;
  // Read first, so that the sheet's own definitions and palettes replace the common ones.
  if (const auto common = commonSheetOf(path); !common.empty()) sheet.read(common);
  sheet.read(path);
  return sheet.drawings();
}

}  // namespace kolvash::bake
