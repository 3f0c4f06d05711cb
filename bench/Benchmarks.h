#pragma once

/// Each prints its rows of the table in docs/performance.md.
namespace orvale::bench {

void Launch();
/// The process that Launch starts. Prints the readings of NowMs at the title and in the city.
void TimedLaunch();
void DragOnBoard();
void PanTown();
void OpenPopups();
void StepBoard();
void WriteSave();
void Idle();
void Memory();
/// The router's watch of what comes under the last tap.
void TapsInTown();

}  // namespace orvale::bench
