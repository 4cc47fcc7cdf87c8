// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ruvaru2::core {

// The main window's form at 100 %, its controls placed in it by its layout.
inline constexpr int kMainWindowWidth = 792;
inline constexpr int kMainWindowHeight = 559;

// Pixel sizes of the kept images. Picture1 is 11685 x 5130 twips.
inline constexpr int kPicture1Width = 779;
inline constexpr int kPicture1Height = 342;

// The report panel: 1.1 times picBox's 365 pixels wide. Its units per pixel
// are those of SetScale(0, 600, 10, 0) over 16383 pixels, but it is tall
// enough for the largest report (99 blocks and the summary under them), so
// its bottom edge lies well below y = 0.
inline constexpr int kPicBoxWidth = 365;
inline constexpr int kPicBoxHeight = 213;
inline constexpr int kPicMainWidth = 402;
inline constexpr int kPicMainHeight = 28672;
inline constexpr double kPicMainTop = 600;
inline constexpr double kPicMainBottom = 600 - 600.0 * kPicMainHeight / 16383;

// Text on both canvases: lines this many pixels apart, so a report block of
// 20 lines stays inside its band of 10 units (about 273 pixels).
inline constexpr int kTextLineHeight = 13;

}  // namespace ruvaru2::core
