#pragma once
// The JPEG pictures of the front panels, drawn from the panel geometry at build time.

#include <string>

// The JPEG bytes of a picture: a panel form's device picture by its form name
// ("PanelNX812GForm"), "CopperGlyph" and "FiberGlyph" for the port buttons, "Image2" and
// "Image3" for the small pictures, the About box's 32 x 32 model pictures by its image names
// ("ImageNX812G"). Empty for an unknown name.
std::string PanelPictureBytes(const std::string &Name);
