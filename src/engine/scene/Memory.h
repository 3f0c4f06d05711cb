#pragma once

namespace orvale::Memory {

/// Collects the templates' garbage and returns free heap to the system. It takes a few milliseconds.
void Collect();
/// Something came on show: the script engine's garbage, collected once the screen is quiet, waits again.
void NoteShown();

}  // namespace orvale::Memory
