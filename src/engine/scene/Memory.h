#pragma once

namespace orvale::Memory {

/// Collects the templates' garbage and returns free heap to the system. It takes a few milliseconds.
void Collect();

}  // namespace orvale::Memory
