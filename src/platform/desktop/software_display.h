// A display without a window: its input is handed to it, and it draws only when asked for a picture.
#pragma once

#include <map>
#include <utility>

#include "platform/display.h"

namespace kolvash {

class SoftwareDisplay : public Display {
public:
  TextureId createTexture(Bitmap bitmap) override;
  void destroyTexture(TextureId texture) override { textures_.erase(texture); }
  float pixelsPerUnit() const override { return 1; }
  Rect visibleArea() const override { return stageRect; }
  void present(const DrawList&) override {}
  bool capture(const DrawList& quads, const std::string& path) override;
  std::vector<InputEvent> pollEvents() override { return std::exchange(events_, {}); }
  void setTextInput(bool) override {}

  void send(InputEvent event) { events_.push_back(std::move(event)); }
  /// The stage at one pixel a canvas unit.
  Bitmap render(const DrawList& quads) const;

private:
  std::map<TextureId, Bitmap> textures_{{noTexture, Bitmap{1, 1, {0xffffffff}}}};
  TextureId lastTexture_ = noTexture;
  std::vector<InputEvent> events_;
};

}  // namespace kolvash
