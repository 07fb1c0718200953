#pragma once
// Makes every engine and game type that content files name known to the reflection.
namespace roadmoor::app {
void RegisterGameTypes();
}
