#include "online/replies.h"

#include <gmock/gmock.h>

#include "online/snapshot.h"

namespace kolvash {
namespace {

using testing::ElementsAre;

TEST(Replies, GiftsAreReadBlockByBlockUpToTheFirstBadOne) {
  EXPECT_THAT(readGifts("  DONE!  \r\n -4 \r\n+50\r\none\rtwo\n--- rest\n7\n1\n---"),
              ElementsAre(GiftStruct{-4, 50, "one\ntwo"}, GiftStruct{7, 1, ""}));
  for (const std::string tail :
       {"-1\n5\ncut short", "-1\n", "-1\nmany\n---\n-1\n5\n---", "-1\n2147483648\n---"}) {
    EXPECT_THAT(readGifts("done\n-4\n9\n---\n" + tail), ElementsAre(GiftStruct{-4, 9, ""})) << tail;
  }
  EXPECT_TRUE(readGifts("not done\n-4\n9\n---\n").empty());
  std::string twelve = "done\n";
  for (int i = 0; i < 12; ++i) twelve += "-1\n1\n---\n";
  EXPECT_EQ(readGifts(twelve).size(), 10u);
}

TEST(Replies, TheVersionRowIsReadByPosition) {
  for (const char* reply : {R"([[0,7,"x",1]])", R"([{"z":0,"y":"7","b":null,"a":"1"}])"}) {
    const auto latest = readLatestVersion(reply);
    ASSERT_TRUE(latest) << reply;
    EXPECT_EQ(latest->bundle, 7);
    EXPECT_EQ(latest->forceUpdate, 1);
  }
  for (const char* reply : {"[]", "[7]", R"({"0":[0,7,"x",1]})", R"([[0,7,"x"]])", R"([[0,7.5,"x",1]])"}) {
    EXPECT_FALSE(readLatestVersion(reply)) << reply;
  }
}

TEST(Replies, TheInviteStatusIsReadBareOrWrapped) {
  const auto status = readInvitedStatus(
      R"([{"countRewardReceived":[{"count1":"2"}],"countRewardNotReceived":{"count1":"3"}}])");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->countRewardReceived, 2);
  EXPECT_EQ(status->countRewardNotReceived, 3);
  EXPECT_FALSE(readInvitedStatus(R"({"countRewardReceived":{"count1":"2"},"countRewardNotReceived":3})"));
  EXPECT_FALSE(readInvitedStatus(
      R"({"countRewardReceived":{"count1":"-2"},"countRewardNotReceived":{"count1":"3"}})"));
}

const SnapshotKeys smallLists{
    {{"s", "first"}, {"t", ""}},
    {{"i", 7}},
    {"b"},
    {{"A", 1, true}, {"B", 2, false}, {"C", 1, true}, {"D", 0, false}, {"E", 1, false}}};

TEST(Snapshot, HoldsTheListedKeysAndThenTheGroupsInOrder) {
  Store store;
  EXPECT_EQ(smallLists.GetData(store), R"([["first",""],[7,0,0,0],[false,false,false]])");

  store.setString("t", "kept");
  store.setInt("other", 1);
  smallLists.SetData(store, smallLists.read(R"([["x"],[0,1,2,3],[false,false,true]])").value());
  const Store::Values expected{{"s", "x"}, {"t", "kept"}, {"other", 1}, {"i", 0},      {"B1", 1},
                               {"B2", 2},  {"E1", 3},     {"b", false}, {"A1", false}, {"C1", true}};
  EXPECT_EQ(store.values(), expected);
  EXPECT_EQ(smallLists.GetData(store), R"([["x","kept"],[0,1,2,3],[false,false,true]])");
}

TEST(Snapshot, IsRefusedWholeWhenShortOrOfTheWrongKinds) {
  for (const char* record : {
           R"([[],[0,1,2],[true,true,true]])",
           R"([[],[0,1,2,3],[true,true]])",
           R"([["a","b","c"],[0,1,2,3],[true,true,true]])",
           R"([[1],[0,1,2,3],[true,true,true]])",
           R"([[],[0,1,2,"3"],[true,true,true]])",
           R"([[],[0,1,2,3.5],[true,true,true]])",
           R"([[],[0,1,2,2147483648],[true,true,true]])",
           R"([[],[0,1,2,3],[true,true,1]])",
           R"([[],[0,1,2,3]])",
           R"([{},[0,1,2,3],[true,true,true]])",
       }) {
    EXPECT_FALSE(smallLists.read(record)) << record;
  }
}

}  // namespace
}  // namespace kolvash
