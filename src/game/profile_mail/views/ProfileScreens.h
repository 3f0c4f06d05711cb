#pragma once

namespace orvale::ProfileScreens {

/// Opens the profile popup from the settings' way in, with the grid scrolled to this picture.
void ShowAtPicture(int index);

}  // namespace orvale::ProfileScreens
