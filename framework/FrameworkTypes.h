#pragma once
// Makes the framework's components that content sets up known to scene files. Call once
// at start, with the other Register...Types().
namespace Tarnwick {
void RegisterFrameworkTypes();
}
