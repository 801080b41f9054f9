// The tutorials' pages: speech boxes filled from assets/data/texts/help.json.
#pragma once

#include "engine/data.h"
#include "scenes/kit/widgets.h"

namespace kolvash::help {

std::vector<DataNode> pagesOf(Game& game, std::string_view list);

struct PageLook {
  Vec2 size;
  float textSize;
  kit::Tail tail = kit::Tail::None;
  float tailShift = 0;
};

/// A hidden speech box with a page's "text", in which *starred* words stand out, and its "picture", if any.
/// Both are in its child "content".
Object& addPage(Object& parent, std::string name, const DataNode& page, Vec2 at, const PageLook& look);

/// A small sign which says that a tap anywhere goes on.
Object& addGoOnHint(Object& parent);

/// Runs a function just before its object is drawn.
class BeforeDrawing : public Component {
public:
  explicit BeforeDrawing(std::function<void()> work) : work_(std::move(work)) {}

protected:
  void pose() override { work_(); }

private:
  std::function<void()> work_;
};

}  // namespace kolvash::help
