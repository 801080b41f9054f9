// Small sheets go through the real baker and come back through `Art`.
#include "engine/art.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/fault.h"
#include "support/folders.h"

namespace kolvash {
namespace {

using testing::HasSubstr;

// Stands in for the screen and keeps the textures in memory, so that tests can read their pixels
// and see which are still held.
struct TextureShelf : Display {
  std::map<TextureId, Bitmap> textures;
  // Raised before use, so an id is not given out twice and a texture made anew can be told from
  // one that was kept.
  TextureId last = noTexture;
  // Pixels to a canvas unit; tests change it to have Art use the other baked size.
  float scale = 2;

  TextureId createTexture(Bitmap bitmap) override {
    textures[++last] = std::move(bitmap);
    return last;
  }
  void destroyTexture(TextureId texture) override { textures.erase(texture); }
  float pixelsPerUnit() const override { return scale; }
  Rect visibleArea() const override { return stageRect; }
  void present(const DrawList&) override {}
  bool capture(const DrawList&, const std::string&) override { return false; }
  std::vector<InputEvent> pollEvents() override { return {}; }
  void setTextInput(bool) override {}
};

// Two colours by two sizes make four sprites from one symbol. Size 1 is a small square in a large
// view, which leaves room to trim; size 2 fills the view to its edges.
constexpr auto tiles = R"(
  <metadata>
    <palette name="colour"><variant colour="red" main="#f00"/><variant colour="blue" main="#00f"/></palette>
    <palette name="size"><variant size="1"/><variant size="2"/></palette>
  </metadata>
  <style>.main{fill:{main}}</style>
  <defs>
    <rect id="size-1" class="main" x="10" y="-30" width="10" height="10"/>
    <rect id="size-2" class="main" x="-40" y="-60" width="80" height="80"/>
  </defs>
  <symbol id="tile/{colour}/{size}" data-each="colour size" viewBox="-40 -60 80 80">
    <use href="#size-{size}"/>
  </symbol>)";
constexpr auto panel = R"(
  <symbol id="panel" viewBox="-20 -20 40 40" data-border="8"><circle r="5" fill="#fff" opacity=".5"/></symbol>)";

struct BakedArt : testing::Test {
  TemporaryFolder folder;
  TextureShelf display;
  std::string root = folder.file("art");

  /// What the baker complains of; empty when it succeeds.
  std::string baker(const std::string& arguments) {
    // The command runs inside the test's own folder with its cache there too, so no test meets
    // what another has baked.
    const auto command = fmt::format("cd '{}' && KOLVASH_BAKE_CACHE=cache '{}/../kolvash-bake' {} 2>errors",
                                     folder.path(), bundledAssetDir(), arguments);
    return std::system(command.c_str()) == 0 ? "" : "failed: " + contentsOf(folder.file("errors"));
  }

  // One name serves for the sheet's source and for its baked folder under art, which is also the
  // name that index-art takes.
  std::string bake(const std::string& name, const std::string& body) {
    writeContents(folder.file(name + ".svg"), "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>");
    return baker(fmt::format("art {0}.svg art/{0}", name));
  }

  void SetUp() override {
    ASSERT_EQ(bake("tiles", tiles) + bake("panel", panel), "");
    ASSERT_EQ(baker("index-art art tiles panel"), "");
  }

  /// The texel at `u`, `v` of the sprite's ink, moved by `step` texels down and to the right.
  std::uint32_t texel(Art& art, const char* name, float u, float v, int step = 0) {
    // Both ends of the ink are given as 0 and 1. As texels are counted from their upper left
    // corner, 1 lands just past the ink, and 0 with a step of -1 just before it.
    const Sprite& sprite = *art.sprite(name);
    const Bitmap& page = display.textures.at(art.texture(sprite));
    const long x = std::lround(std::lerp(sprite.uv.min.x, sprite.uv.max.x, u) * page.width) + step;
    const long y = std::lround(std::lerp(sprite.uv.min.y, sprite.uv.max.y, v) * page.height) + step;
    return page.pixels.at(y * page.width + x);
  }
};

TEST_F(BakedArt, SpritesKeepTheirPlaceAroundThePivotWhenTrimmed) {
  Art art(root, display);
  const Sprite& small = *art.sprite("tile/red/1");
  // The view's y points down and the frame's up, so -60 to 20 turns into -20 to 60.
  EXPECT_EQ(small.frame, (Rect{{-40, -20}, {40, 60}}));
  // The square from 10, 20 to 20, 30, with one unit more on each side.
  EXPECT_EQ(small.ink, (Rect{{9, 19}, {21, 31}}));
  EXPECT_FALSE(small.opaque);
  EXPECT_TRUE(art.sprite("tile/red/2")->opaque);

  const Sprite& sliced = *art.sprite("panel");
  EXPECT_EQ(sliced.border, 8);
  // A sprite with a border is not trimmed, though its circle fills only the middle: the border is
  // measured from the frame's edges.
  EXPECT_EQ(sliced.ink, sliced.frame);
}

TEST_F(BakedArt, PixelsArePremultipliedAndEdgesExtrudedAtBothSizes) {
  Art art(root, display);
  for (const float scale : {2.f, 1.f}) {
    display.scale = scale;
    // White at half opacity: colour is multiplied by alpha, so all four channels hold 0x80.
    // Unmultiplied, the colour would still be ff.
    EXPECT_EQ(texel(art, "panel", .5, .5), 0x80808080);
    EXPECT_EQ(texel(art, "tile/blue/1", .5, .5), 0xff0000ff);
    // The corner of the ink lies in its clear margin, not in the square.
    EXPECT_EQ(texel(art, "tile/blue/1", 0, 0), 0);
    // This texel and the next are just outside the ink. They repeat the edge's colour, so that
    // smoothing does not blend in a neighbour or a clear gap.
    EXPECT_EQ(texel(art, "tile/red/2", 1, 1), 0xffff0000);
    EXPECT_EQ(texel(art, "tile/blue/2", 0, 0, -1), 0xff0000ff);

    const Sprite& tile = *art.sprite("tile/red/2");
    // 80 units wide, so 160 texels at scale 2 and 80 at scale 1.
    EXPECT_NEAR(tile.uv.size().x * display.textures.at(art.texture(tile)).width, 80 * scale, .01);
    // One page for each sheet. It is still two after the change of scale, so the pages of the
    // other size have been let go.
    EXPECT_EQ(display.textures.size(), 2);
  }
}

TEST_F(BakedArt, ASheetTooLargeForOnePageSpillsOntoAnother) {
  ASSERT_EQ(bake("large", R"(
    <metadata><palette name="p"><variant c="f00"/><variant c="00f"/></palette></metadata>
    <symbol id="{c}" data-each="p" viewBox="0 0 1030 1030"><path d="M0 0h1030v1030H0" fill="#{c}"/></symbol>)"),
            "");
  // The new index names other sheets, so the panel is no longer part of this art.
  ASSERT_EQ(baker("index-art art tiles large"), "");
  display.scale = 1;
  Art art(root, display);
  // Each square is 1030 units wide, and the two do not fit on one page even at scale 1.
  EXPECT_NE(art.sprite("f00")->page, art.sprite("00f")->page);
  EXPECT_EQ(texel(art, "f00", .5, .5), 0xffff0000);
  EXPECT_EQ(texel(art, "00f", .5, .5), 0xff0000ff);
}

TEST_F(BakedArt, OnlyTheScenesPagesStayOnTheDisplay) {
  Art art(root, display);
  art.sprite("panel");
  const Sprite& tile = *art.sprite("tile/red/1");
  // Asking for a sprite only notes that the scene needs its page; the texture is made by
  // prepareScene().
  EXPECT_TRUE(display.textures.empty());
  art.prepareScene();
  EXPECT_EQ(display.textures.size(), 2);

  const TextureId shared = art.texture(tile);
  art.beginScene();
  // Another sprite of the same sheet: its page must stay under the same id, without a new upload,
  // while the panel's page goes.
  art.sprite("tile/blue/1");
  art.prepareScene();
  EXPECT_THAT(display.textures, testing::ElementsAre(testing::Key(shared)));
}

TEST_F(BakedArt, ChangedAndDeletedSheetsLeaveNothingStale) {
  ASSERT_EQ(bake("panel", R"(<symbol id="panel" viewBox="-20 -20 40 40" data-border="9"/>)"), "");
  ASSERT_EQ(baker("index-art art panel"), "");
  // A new Art for each check, since one reads the index when it is built.
  EXPECT_EQ(Art(root, display).sprite("panel")->border, 9);
  EXPECT_FALSE(Art(root, display).has("tile/red/1"));
  // Indexing also deletes the folder of a sheet that is no longer named.
  EXPECT_FALSE(std::filesystem::exists(root + "/tiles"));

  // This one comes from the cache.
  ASSERT_EQ(bake("panel", panel), "");
  ASSERT_EQ(baker("index-art art panel"), "");
  EXPECT_EQ(Art(root, display).sprite("panel")->border, 8);
}

TEST_F(BakedArt, TheBakerNamesWhatIsWrongWithASheet) {
  // The second case begins with a line break to show that the complaint gives the right line, 2.
  const std::pair<const char*, const char*> cases[] = {
      {"<symbol>", "not well-formed"},
      {"\n<symbol id='a' viewBox='0 0 9 9'><use href='#gone'/></symbol>", "bad.svg:2: #gone is not defined"},
      {"<symbol id='a' viewBox='0 0 9 9'><g fill='url(#gone)'/></symbol>", "#gone is not defined"},
      {"<symbol id='a' viewBox='0 0 9 9'><g fill='{main}'/></symbol>", "{main} has no value in a"},
      {"<symbol id='a' viewBox='0 0 9 9' data-each='gone'/>", "no palette named gone"},
      {"<symbol id='a' viewBox='0 0 9 9'/><symbol id='a' viewBox='0 0 9 9'/>", "a second sprite named a"},
      {"<symbol id='a'/>", "needs a viewBox"}};
  for (const auto& [body, complaint] : cases) EXPECT_THAT(bake("bad", body), HasSubstr(complaint));

  ASSERT_EQ(bake("copy", panel), "");
  // Each sheet bakes well by itself; the name used twice shows only when the two are indexed
  // together.
  EXPECT_THAT(baker("index-art art panel copy"), HasSubstr("panel is in both panel and copy"));
}

TEST_F(BakedArt, UnknownNamesAndDamagedFilesAreFaults) {
  Art art(root, display);
  // The beginning of a name is not enough.
  EXPECT_THROW(art.sprite("tile/red"), Fault);
  // The pages are read late, so the sprite is still found and the fault comes from prepareScene().
  std::filesystem::resize_file(root + "/panel/pages", 10);
  art.sprite("panel");
  EXPECT_THROW(art.prepareScene(), Fault);
  // The index is read by the constructor, so a damaged one stops a new Art at once. It is cut
  // last, as the steps above need it whole.
  std::filesystem::resize_file(root + "/index", 100);
  EXPECT_THROW(Art(root, display), Fault);
  EXPECT_THROW(Art(folder.file("nowhere"), display), Fault);
}

}  // namespace
}  // namespace kolvash
