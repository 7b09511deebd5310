// The 2D affine matrix of the drawing state and the renderer: a point (x, y) goes to
// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#pragma once

struct Matrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};
