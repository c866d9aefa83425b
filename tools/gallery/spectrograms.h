#pragma once

#include <filesystem>

/// Draws each of the game's sounds as a picture: its wave above, and below that how loud each pitch
/// is over time, from 40 Hz at the bottom to 16 kHz at the top on a scale of octaves, quiet as dark
/// blue and loud as yellow. Writes DIR/NAME.png and contact sheets, and prints each clip's length
/// and peak. Returns false when a picture cannot be written.
bool DrawSpectrograms(const std::filesystem::path& folder);
