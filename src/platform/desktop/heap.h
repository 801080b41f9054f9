// Fits the process's heap to a game that swaps megabytes of pictures at each change of scene.
#pragma once

namespace kolvash {

/// Fresh memory costs a page fault every four kilobytes, which is most of what loading a picture takes.
/// After this, freed memory is kept for the next picture, and new memory comes in huge pages where the
/// system has them.
void tuneHeapForPictures();

}  // namespace kolvash
