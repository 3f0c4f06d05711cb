#pragma once

namespace orvale::Memory {

/// Collects the templates' garbage and returns free heap to the system. The collection marks every object that the
/// templates' copies made, some 30 ms once a hundred views have been opened.
void Collect();
/// Returns free heap to the system now, and collects the templates' garbage at the next moment when nothing has been
/// made for a while and no finger is down, past the opening of whatever is being made: for the game's own rounds.
void CollectWhenQuiet();
/// Has each block of the heap of half a megabyte or more, as most pictures' pixels are, mapped from the system on its
/// own and handed back to it when freed. Otherwise the allocator raises that threshold as soon as one such block is
/// freed, serves the next pictures from its heap, and keeps the holes that they leave there: a game that decodes and
/// lets go of pictures all the time held more after each round of its scenes. The free top of the heap goes back
/// once it passes twice that size, not at each drawing's passing needs. The threads share two heaps, not one each.
/// Once, before the heap serves pictures.
void KeepLargeBlocksApart();

}  // namespace orvale::Memory
