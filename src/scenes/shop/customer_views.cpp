/*
 * Builds a customer's street view and counter view from one shared assembly, told apart by a
 * ViewLook and by their walking clips. wireCustomerViews stores two builders in the customer book,
 * and each call of one makes a new object tree and its clips. The clips move the "walker" child,
 * which carries figure, cloud and speech together. They find their targets by path, so a name
 * changed in buildView must change in the clips too.
 */
#include "scenes/shop/customer_views.h"

#include "level/customer_fruit.h"
#include "scenes/figures/figures.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/order_bubble.h"
#include "scenes/shop/shop_front.h"

namespace kolvash {
namespace {

/// The figure's scale; the rest is measured from its feet.
struct ViewLook {
  BubbleView view;
  float figureScale;
  Vec2 cloudAt;
  Vec2 cloudSize;
  Vec2 speechAt;
};
constexpr ViewLook streetLook{BubbleView::Street, 0.76f, {148, 154}, {176, 146}, {106, 244}};
constexpr ViewLook counterLook{BubbleView::Counter, 1, {-20, 402}, {280, 196}, {112, 240}};

constexpr Vec2 counterFeet{-460, -236};
constexpr float offStage = 790;
constexpr int cloudOrder = 12;

void addPatienceBar(CustomerPrefab& view, Object& cloud, Vec2 cloudSize) {
  // The street cloud gives 146 − 46 = 100 units, the counter cloud 196 − 46 = 150.
  const float height = cloudSize.y - 46;
  Object& frame =
      addImage(cloud, "patience", "shop/patience/frame", {cloudSize.x / 2 - 22, 0}, Vec2{22, height + 8})
          .object();
  Object& foot = frame.addChild("foot", {0, -height / 2});
  // The stretch, 1 on the street and 1.5 at the counter, sits on the foot, so the bar's own scale
  // stays untouched and the bar stands on the frame's lower end.
  foot.scale.y = height / 100;
  view.sprTimeToWait = addImage(foot, "bar", "shop/patience/bar");
  view.sprTimeToWait->color = {0, 1, 0};
  // Milky glass, which softens the bar's pure colours.
  addRectangle(frame, "glass", Color::hex(0xe6dac6, 0.3f), {}, {14, height});
}

CustomerPrefab& buildView(Object& parent, int index, const ViewLook& look, const StationInfo& station,
                          const DataCustomers& data, int character) {
  Object& root = parent.addChild("customer" + std::to_string(index));
  auto& view = root.add<CustomerPrefab>();
  view.animCustomer = root.add<Animator>();
  view.animCustomer->decorative = true;
  Object& walker = root.addChild("walker");
  view.skeleton = buildCustomerFigure(walker, "figure", character);
  view.skeleton->object().setScale(look.figureScale);
  view.skeleton->phase = 3 * kit::scatter(index);

  Object& cloud = addImage(walker, "cloud", "shop/cloud", look.cloudAt, look.cloudSize).object();
  cloud.order = cloudOrder;
  // Taking the cloud's x back off puts the tail straight above the customer, on the cloud's lower
  // edge. On the street openCloudAside moves it to the side.
  addImage(cloud, "tail", "shop/cloud-tail", {-look.cloudAt.x, -look.cloudSize.y / 2});
  addPatienceBar(view, cloud, look.cloudSize);
  // The room is shifted left and narrowed to leave the right edge to the patience bar. On the
  // street it ends at −14 + 64 = 50, and the bar's frame begins at 55.
  view.order = createOrder(cloud.addChild("room", {-14, 0}), look.cloudSize - Vec2{48, 18}, look.view,
                           station, data.orders);
  view.orderCloud = cloud;

  // The speech hangs under "voice" so that the street walk can mirror it through the parent, while
  // the speech keeps the scale set below.
  view.objDialog = addImage(walker.addChild("voice"), "speech", "shop/speech", look.speechAt).object().hide();
  view.objDialog->order = cloudOrder;
  kit::popOnShow(view.objDialog->setScale(std::max(look.figureScale, 0.8f)));
  return view;
}

/// A street order lies beside its customer, on the side away from the neighbour, and leaves the counter in
/// view. It opens once the neighbour has been passed.
void openCloudAside(Clip& walk, float side) {
  // Tracks with a single key fix the side from the walk's start. For side 1 the cloud is centred
  // 148 to the right and its tail sits on the left edge, at −88 in the cloud, turned a quarter.
  walk.x("walker/cloud", {{0, side * streetLook.cloudAt.x}})
      .move("walker/cloud/tail", {{0, {-side * streetLook.cloudSize.x / 2, 0}}})
      .rotate("walker/cloud/tail", {{0, -90 * side}})
      .scaleX("walker/voice", {{0, side}})
      .scale("walker/cloud", {{0, 0}, {2.6f, 0}, {2.9f, 1, Ease::Overshoot}});
}

/// Customers pass a little in front of those who stand.
void addStreetWalks(Animator& animator, int station) {
  constexpr float lane = -346;
  // A view gets the clips for both places of its station, named by place, so either can be played
  // on it.
  for (const int place : {2 * station, 2 * station + 1}) {
    const Vec2 spot = standingPlace(place);
    // Customers come and go by the edge on their own side of the stage.
    const float door = std::copysign(offStage, spot.x);
    Clip walkIn;
    // The feet keep to the lane until 2.7 and then climb to the spot, while x runs on evenly; both
    // arrive at 3.7.
    walkIn.x("walker", {{0, door}, {3.7f, spot.x, Ease::Linear}})
        .y("walker", {{0, lane}, {2.7f, lane}, {3.7f, spot.y}});
    const bool outer = place % 2 == 1;
    // The odd place sends its cloud outward and the even one inward: at x = −300 an odd place
    // gives side −1, an even one 1.
    openCloudAside(walkIn, std::copysign(1.f, outer ? spot.x : -spot.x));
    animator.add(CustomerPrefab::walkIn[place], std::move(walkIn));
    animator.add(CustomerPrefab::walkOut[place], Clip()
                                                     .x("walker", {{0, spot.x}, {3.4f, door, Ease::Linear}})
                                                     .y("walker", {{0, spot.y}, {0.8f, lane - 8}}));
  }
}

Clip counterWalk(float fromX, float toX, Ease pace) {
  // This must stay even, so that the last key is back at the feet's height, where the idle clip
  // holds the walker. Odd keys dip 9 units, from −236 to −245.
  constexpr int halfSteps = 8;
  constexpr float length = 1.83f;
  Keys bounce;
  for (int key = 0; key <= halfSteps; ++key) {
    bounce.push_back({length * key / halfSteps, counterFeet.y - (key % 2) * 9});
  }
  return Clip().x("walker", {{0, fromX}, {length, toX, pace}}).y("walker", bounce);
}

void addCounterWalks(Animator& animator) {
  animator.add("customerInMarket", counterWalk(-offStage, counterFeet.x, Ease::Out))
      .add("idleCustomerInMarket", Clip().move("walker", {{0, counterFeet}}))
      .add("customerInMarketExit", counterWalk(counterFeet.x, -offStage, Ease::In));
}

}  // namespace

// The stored builders hold references to the hub, the book and the shop, so these must outlive
// them. The book must be set before this call, but the panels are looked up only when a view is
// built.
void wireCustomerViews(CoreControllerFruit& hub, const ShopInfo& shop) {
  CustomerFruit& book = *hub.customerFruit;
  book.customerMainPrefab = [&book, &shop](int index, const DataCustomers& data,
                                           int character) -> CustomerPrefab& {
    CustomerPrefab& view =
        buildView(*book.panelMain, index, streetLook, shop.stations[data.orderType], data, character);
    // Only the figure is mirrored, so cloud and speech keep their sides. Multiplying keeps the
    // size buildView gave it: 0.76 becomes −0.76.
    if (data.orderType == 0) view.skeleton->object().scale.x *= -1;
    addStreetWalks(*view.animCustomer, data.orderType);
    return view;
  };
  book.customerInPrefab = [&hub, &shop](int index, const DataCustomers& data,
                                        int character) -> CustomerPrefab& {
    CustomerPrefab& view = buildView(*hub.panelCustomer[data.orderType], index, counterLook,
                                     shop.stations[data.orderType], data, character);
    addCounterWalks(*view.animCustomer);
    return view;
  };
}

}  // namespace kolvash
