#pragma once

namespace korvale::picture_test {

// The background picture's parts: the starry field above row 55 and left of
// column 35; the frame's outline on row 55 and column 35 and the gold bands
// inside it; and the photograph from (42, 61) to the bottom right corner.
inline bool InField(int x, int y) { return y <= 54 || x <= 34; }
inline bool InPhotograph(int x, int y) { return x >= 42 && y >= 61; }
inline bool InFrame(int x, int y) { return !InField(x, y) && !InPhotograph(x, y); }
inline bool OnOutline(int x, int y) { return InFrame(x, y) && (x == 35 || y == 55); }

}  // namespace korvale::picture_test
