// The tutorial overlay of a shop scene.
#include "engine/game.h"
#include "level/customer_fruit.h"
#include "level/main_class_core.h"
#include "scenes/help/help.h"
#include "scenes/help/pages.h"
#include "scenes/help/pointers.h"
#include "scenes/kit/kit.h"
#include "shell/catalog.h"
#include "stations/assistant_fruit.h"
#include "stations/core_powerup.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "stations/fruit_weight.h"
#include "stations/shelf.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

using namespace help;

constexpr Vec2 pageSize{400, 150};
/// The middle of a page, which the hand leaves readable.
constexpr Vec2 wordsSize{280, 130};

/// The guide looks over the top of each page, and changes sides when the box is mirrored.
std::vector<Object*> addPages(Object& box, const std::string& name, const std::vector<DataNode>& pages) {
  // A page without text leaves a null in its place, so positions in the result match those in the
  // data: text, none, text gives page0, null, page2.
  std::vector<Object*> made;
  for (const DataNode& page : pages) {
    if (!page.has("text")) {
      made.push_back(nullptr);
      continue;
    }
    // Without a shift the page lies at the box's middle. A shift needs both numbers, as at()
    // throws on a missing one.
    const std::vector<float> shift = page.has("shift") ? page["shift"].numbers() : std::vector{0.f, 0.f};
    Object& object =
        addPage(box, name + std::to_string(made.size()), page, {shift.at(0), shift.at(1)}, {pageSize, 25});
    Object& medallion = addImage(object, "guide", "help/medallion", {96, pageSize.y / 2 + 28}).object();
    kit::addIcon(medallion, "face", "figures/guide/portrait", {0, 4}, 80);
    kit::sway(medallion.setScale(0.9f), 4);
    Object& content = object.at("content");
    // When the box is mirrored with a scale of -1, the content takes -1 as well and the two cancel
    // out: the words stay readable while the medallion changes sides. It is done before each
    // drawing, since the box may turn at any time.
    content.add<BeforeDrawing>([&content, &box] { content.scale.x = box.scale.x; });
    made.push_back(&object);
  }
  return made;
}

// Goes by what is live at the moment of the call, so the hint and the hand follow from page to
// page. With no live page the rectangle is empty.
Rect shownPage(const Object& box) {
  for (const auto& page : box.children()) {
    if (page->live()) return Rect::around(page->worldPosition(), pageSize);
  }
  return {};
}

// Fills the help's fields with a canvas in the help layer: the lock, and beside it a panel with
// the veil, the pages, the tap-anywhere target and the hand. The veil looks for highlights among
// its siblings, so a highlight has to become a direct child of this same panel to be found.
void addOverlay(CoreMiveHelp& help, Object& root) {
  Object& canvas = root.addChild("canvasHelp");
  canvas.layer = layers::Help;
  help.canvasHelp = canvas;
  help.panelLock = canvas.addChild("panelLock").hide().add<Blocker>();
  help.panelLock->object().order = Lock;
  Object& panel = canvas.addChild("helpPanel").hide();
  help.helpPanel = panel;
  panel.addChild("veil").add<Veil>();

  Object& box = panel.addChild("box1");
  box.order = Pages;
  help.box1 = box;
  const DataNode pages = pagesOf(root.game(), "shops").at(help.coreControll->shopIndex);
  help.Lvl41Steps = addPages(box, "page", pages.items());

  Object& target = panel.addChild("goOn").hide();
  target.order = GoOn;
  target.tag = helpGoOnTag;
  target.add<Collider>(stageSize);
  help.colider = target;
  Object& hint = addGoOnHint(target);
  hint.add<BeforeDrawing>([&hint, &box] {
    hint.position = shownPage(box).centre() - Vec2{0, pageSize.y / 2 + 8};
  });

  Hand& hand = addHand(panel);
  hand.keepsOff = [&box] { return Rect::around(shownPage(box).centre(), wordsSize); };
  help.handHelp = hand.object().hide();
}

/// The pages talk about the order, so it stays out of the shade.
void liftOrders(CustomerFruit& book, Object& panel) {
  // Wraps the function that makes a customer's view, so customers created from now on get a Lift
  // for their order, and earlier ones do not. The Lifts sit on the panel and so work while that is
  // shown.
  book.customerInPrefab = [build = std::move(book.customerInPrefab), &panel](
                              int index, const DataCustomers& data, int character) -> CustomerPrefab& {
    CustomerPrefab& view = build(index, data, character);
    panel.add<Lift>(*view.orderCloud);
    return view;
  };
}

/// Makes the copies of a shop's buttons.
class CopyMaker {
public:
  explicit CopyMaker(CoreMiveHelp& help) : help_(help), stations_(*help.coreControll->fruitPreparation) {}

  template <class T>
  T& shelf(int station, std::string_view product) const {
    // A slot is found by the product's place in the catalogue: third in the station's list means
    // index 2 on the shelf. The name has to be on that list, and T has to match the shelf, or the
    // dynamic_cast throws.
    const auto& shop = help_.game().service<Catalog>().shops()[help_.coreControll->shopIndex];
    const auto& products = shop.stations[station].products;
    const auto found = std::ranges::find_if(products, [&](const auto& each) { return each.name == product; });
    return dynamic_cast<T&>(*stations_.shelf[station].at(found - products.begin()));
  }

  /// It takes one tap each time that it is shown: a second would put goods on the desk that no step expects.
  Object& once(const std::string& name, Button& original) const {
    Button& copy = addCopy(*help_.helpPanel, name + "Help", original);
    // Replaces the action from addCopy. A tap while the original is not interactable uses nothing
    // up; a good one switches the copy off before the original acts, and Highlight::onEnable
    // switches it on again.
    copy.onClick = [&copy, &original] {
      if (!original.interactable) return;
      copy.interactable = false;
      original.pointerUp(true);
    };
    return copy.object();
  }

  Object& goods(int station, const std::string& product) const {
    return once(product, *shelf<FruitShelf>(station, product).btn);
  }

  Object& desk(int station) const {
    const std::string name = "deskHelp" + std::to_string(station);
    return addCopy(*help_.helpPanel, name, *stations_.weightScript[station]->btn).object();
  }

  /// The real button stays hidden until its help has been seen, so the copy has a face of its own.
  /// It acts even while the assistant is busy and the real one would not, as its page has promised.
  Button& taught(std::string name, Button& original, std::string_view icon, kit::Tone tone) const {
    Button& copy = addCopy(*help_.helpPanel, std::move(name), original);
    // Replaces the action from addCopy, whose check of `interactable` would swallow the tap.
    copy.onClick = [&original] { original.pointerUp(true); };
    kit::addRoundButton(copy.object(), "face", icon, {}, tone).button.setEnabled(false);
    return copy;
  }

private:
  CoreMiveHelp& help_;
  FruitPreparation& stations_;
};

// Each copy both acts and moves its own lesson on. Refill, trash and clean keep the forwarded tap
// and add their step to it with alsoOnClick.
void addFeatureHelps(CoreMiveHelp& help, const CopyMaker& copy) {
  CoreControllerFruit& hub = *help.coreControll;
  help.powerUpSteps = addPages(*help.box1, "chocolatePage", pagesOf(help.game(), "chocolate"));
  for (const int station : {0, 1}) {
    const std::string number = std::to_string(station);
    Button& chocolate = copy.taught("chocolateHelp" + number, *hub.corePowerup->shokolatButtons[station],
                                    "icon/chocolate", kit::Tone::Plum);
    // Replaces the forwarded tap altogether: the original button is not pressed, and
    // btnShokolatHelp acts for the station instead. A tap in the middle of a step is dropped
    // before either call.
    chocolate.onClick = [&help, &hub, station] {
      if (help.midStep()) return;
      hub.corePowerup->btnShokolatHelp(station);
      help.nextStepShokolat();
    };
    help.shokolatButtonsHelp[station] = chocolate.object();

    Button& refill = copy.taught("refillHelp" + number, *hub.fruitPreparation->btnFullShelf[station],
                                 "icon/refill", kit::Tone::Green);
    refill.alsoOnClick([&help] { help.nextStepFullShelf(); });
    help.btnFullShelf[station] = refill.object();

    Button& trash = copy.taught("trashHelp" + number, *hub.btnTrashes[station], "icon/trash", kit::Tone::Red);
    trash.alsoOnClick([&help] { help.nextStepTrash(); });
    help.btnTrash[station] = trash.object();
  }
  Button& clean = copy.taught("cleanHelp", *hub.assistantFruit->btnClean, "icon/mop", kit::Tone::Turquoise);
  clean.alsoOnClick([&help] { help.nextStepClean(); });
  help.btnClean = clean.object();
}

}  // namespace

// The overlay comes first, because the copies and highlights made afterwards become children of
// its panel. liftOrders needs that panel too.
void buildShopHelp(CoreControllerFruit& hub, Object& root) {
  CoreMiveHelp& help = *hub.coreMiveHelp;
  addOverlay(help, root);
  liftOrders(*hub.customerFruit, *help.helpPanel);
  const CopyMaker copy(help);
  for (const int station : {0, 1}) {
    const std::string number = std::to_string(station);
    // A machine gets a frame but no button of its own, so its Highlight has an empty `copy`.
    help.machines[station] = addHighlight(*help.helpPanel, "machineHelp" + number,
                                          *hub.fruitPreparation->packageScript[station]->collider);
    Button& back =
        addCopy(*help.helpPanel, "backHelp" + number, *hub.mainRef->btnBacks[station]->get<Button>());
    kit::pressOnBack(back);
    help.btnBacks[station] = back.object();
  }

  if (hub.inHypermarket()) addFeatureHelps(help, copy);
  // At most one of these sets is built, and the fields of the others are left untouched. The
  // product names must be in the catalogue of this shop, at the station given.
  if (help.inLvl1()) {
    help.hotdog = copy.goods(0, "hotdog");
    help.proteinWeight = copy.desk(0);
    help.chips = copy.goods(1, "chips");
    help.robGoje = copy.goods(1, "robGoje");
    help.checkTanagholat = copy.desk(1);
  } else if (help.inLvl3()) {
    help.kalbas = copy.goods(0, "kalbasMorgh");
    help.proteinWeight = copy.desk(0);
  } else if (help.inLvl41()) {
    help.shahi = copy.goods(1, "shahi");
    help.piazche = copy.goods(1, "piazche");
    help.btnRozname = copy.desk(1);
    help.kiwi = copy.goods(0, "kiwi");
    help.sib = copy.goods(0, "sib");
    help.btnTarazoo = copy.desk(0);
  } else if (help.inLvl61()) {
    // A KafshShelf has several buttons, so the button is picked here instead of by goods(), which
    // expects a FruitShelf.
    help.paltoBanafsh = copy.once("palto", *copy.shelf<KafshShelf>(1, "palto").btns[0]);
    help.taZadan = copy.desk(1);
    const auto& shoe = copy.shelf<KafshShelf>(0, "katoni1");
    help.kafshNike = copy.once("shoe", *shoe.btn);
    help.kafshSize = copy.once("size", *shoe.btns[1]);
    help.kafshBox = copy.desk(0);
  }
}

}  // namespace kolvash
