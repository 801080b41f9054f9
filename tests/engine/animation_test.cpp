/*
 * Runs clips on a one-armed figure through an Animator and a Skeleton, and sounds through an
 * AudioSource, then checks them against the driver's clock. The arm rests at 5, 7, which tells a
 * clip that sets a position from one that adds to the rest pose.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/skeleton.h"
#include "engine/sounds.h"

namespace kolvash {
namespace {

class Animation : public testing::Test {
protected:
  /// Moves the arm 100 to the right in a second.
  static Clip slide() { return Clip().x("arm", {{0, 0}, {1, 100, Ease::Linear}}); }
  // The scene is drawn first, so that the position read is the one on screen.
  Vec2 drawnArm() {
    driver.game().draw();
    return figure.at("arm").position;
  }

  Driver driver;
  // Must stay below the driver, which is initialised first and owns the scene.
  Object& figure = driver.open([](Object& root) {
                           root.addChild("figure").addChild("arm", {5, 7});
                         })
                       .at("figure");
};

TEST_F(Animation, AClipIsInItsRightPoseWhenItsObjectShowsAgain) {
  figure.add<Animator>().add("slide", slide()).play("slide");
  driver.wait(0.25);
  figure.hide();
  driver.wait(0.5);
  figure.show();
  // The clip's time runs on while the figure is hidden: 0.25 + 0.5 seconds give 75.
  EXPECT_NEAR(drawnArm().x, 75, 0.1);
  driver.wait(5);
  EXPECT_EQ(drawnArm(), (Vec2{100, 7}));
}

TEST_F(Animation, OnlyAnUnscaledClipGoesOnInAPause) {
  Animator& animator = figure.add<Animator>().add("slide", slide().loop());
  driver.game().timeScale = 0;
  animator.play("slide");
  driver.wait(0.5);
  EXPECT_EQ(drawnArm().x, 0);
  animator.unscaled = true;
  animator.play("slide");
  driver.wait(2.5);
  // Two whole loops and a half.
  EXPECT_NEAR(drawnArm().x, 50, 0.1);
  EXPECT_THAT([&] { animator.play("jump"); }, testing::ThrowsMessage<Fault>(testing::StartsWith("figure: ")));
}

TEST_F(Animation, ASkeletonKeepsItsClipGoingAndLeavesNoTraceOfItInTheNext) {
  const ClipSet clips{{"walk", slide().loop()}, {"wave", Clip().y("arm", {{0, 10}})}};
  auto& skeleton = figure.add<Skeleton>(std::make_shared<ClipSet>(clips));
  for (int i = 0; i < 2; ++i) {
    skeleton.play("walk");
    driver.wait(0.25);
  }
  // Playing the clip that is already on does not restart it: 0.5 seconds give 50, added to the
  // arm's own 5.
  EXPECT_NEAR(drawnArm().x, 55, 0.1);
  skeleton.play("wave");
  // The wave moves y alone, so x must be back at 5.
  EXPECT_EQ(drawnArm(), (Vec2{5, 17}));
}

TEST_F(Animation, ASoundLastsByItsPitchWaitsInAPauseAndEndsWithItsObject) {
  AudioSource& source = addAudioSource(figure, "click", "ui/click", {.pitch = 0.1f});
  // A tenth of the pitch makes the sound ten times as long.
  const float length = source.clip->length * 10;
  source.play();
  driver.wait(length * 0.7);
  source.pause();
  driver.wait(length);
  source.play();
  // 0.8 of the length is played by now, as the pause does not count; the next wait takes it to
  // 1.1.
  driver.wait(length * 0.1);
  EXPECT_TRUE(source.isPlaying());
  driver.wait(length * 0.3);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  figure.hide();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace kolvash
