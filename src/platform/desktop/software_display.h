// A display without a window or input, which draws only when asked for a picture.
#pragma once

#include <map>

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
  std::vector<InputEvent> pollEvents() override { return {}; }
  void setTextInput(bool) override {}

  /// The stage at one pixel a canvas unit.
  Bitmap render(const DrawList& quads) const;

private:
  std::map<TextureId, Bitmap> textures_{{noTexture, Bitmap{1, 1, {0xffffffff}}}};
  TextureId lastTexture_ = noTexture;
};

}  // namespace kolvash
