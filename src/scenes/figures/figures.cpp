/*
 * Builds the cut-out figures by joining a row of body proportions and face parts with a folder of
 * sprites and a set of clips. A figure is already playing its resting clip when it is returned.
 * The customer and assistant tables are indexed by the caller's number, which also names the
 * sprite folder.
 */
#include "scenes/figures/figures.h"

#include <span>

#include "scenes/figures/clips.h"

namespace kolvash {
namespace {

struct Member {
  rig::Build build;
  const char* eyes;
  const char* brows;
};

constexpr rig::Build child{.shoulder = 29, .size = 0.86f, .legLength = 0.82f};
constexpr rig::Build slim{.shoulder = 34};
constexpr rig::Build average{};
constexpr rig::Build stout{.shoulder = 45};

// Works on its own copy, so the shared builds above stay as they are.
constexpr rig::Build withLegs(rig::Build build, float length) {
  build.legLength = length;
  return build;
}

// The order matters: row 3 goes with the sprites in "figures/customer/3", so moving a row would
// give them another body and face.
constexpr Member customers[] = {
    {withLegs(average, 1.04f), "plain", "bold"},  // young father
    {withLegs(slim, 0.96f), "lashes", "fine"},    // neighbour
    {slim, "lashes", "fine"},                     // student
    {child, "lashes", "fine"},                    // schoolgirl
    {child, "plain", "fine"},                     // boy
    {withLegs(average, 0.9f), "plain", "grey"},   // grandfather
    {withLegs(slim, 1.06f), "lashes", "fine"},    // lady
    {withLegs(stout, 0.85f), "lashes", "fine"},   // grandmother
    {stout, "plain", "bold"},                     // strongman
    {average, "lashes", "fine"},                  // villager
    {withLegs(slim, 1.1f), "plain", "bold"},      // youth
    {withLegs(stout, 0.96f), "plain", "bold"},    // teacher
};

constexpr Member assistants[] = {
    {withLegs(slim, 0.88f), "plain", "fine"},
    {average, "plain", "bold"},
    {withLegs(average, 1.05f), "plain", "bold"},
    {stout, "plain", "bold"},
};

rig::Look lookOf(const std::string& role, std::span<const Member> members, int index) {
  // Checked before the cast below, which would turn -1 into a huge index.
  if (index < 0 || index >= std::ssize(members))
    throw Fault("no " + role + " figure " + std::to_string(index));
  const Member& member = members[static_cast<std::size_t>(index)];
  return {"figures/" + role + "/" + std::to_string(index), member.build, member.eyes, member.brows};
}

// Returns the figure it was given, so that a builder can start the clip and return in one
// expression.
Skeleton& playing(Skeleton& figure, std::string_view clip) {
  figure.play(clip);
  return figure;
}

}  // namespace

Skeleton& buildCustomerFigure(Object& parent, std::string name, int character) {
  const rig::Look look = lookOf("customer", customers, character);
  return playing(rig::buildFigure(parent, std::move(name), look, rig::customerClips), "adi");
}

Skeleton& buildAssistantFigure(Object& parent, std::string name, int assistant, Facing facing) {
  rig::Look look = lookOf("assistant", assistants, assistant);
  // The table holds nothing about facing, so it is set here, before the figure is built from the
  // look.
  look.facing = facing;
  return playing(rig::buildFigure(parent, std::move(name), look, rig::assistantClips), "istadan-adi");
}

Skeleton& buildGuideFigure(Object& parent, std::string name) {
  // There is only one guide, so the look is written out here, with no table and no number in its
  // folder.
  const rig::Look look{"figures/guide", withLegs(stout, 0.92f), "plain", "grey"};
  return playing(rig::buildFigure(parent, std::move(name), look, rig::guideClips), "idle");
}

}  // namespace kolvash
