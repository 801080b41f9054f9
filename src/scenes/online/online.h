// Adds the online services to the main scene, and the diagnostics to any scene.
#pragma once

namespace kolvash {

class Object;
struct MainScene;

void addOnlineServices(MainScene& scene);

/// The log console and the file logger, when the settings ask for them. Call it first, so that the
/// console hears the rest of the scene wake.
void buildDiagnostics(Object& root);

}  // namespace kolvash
