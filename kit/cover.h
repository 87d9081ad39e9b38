// Drawing a picture that another picture covers next: the rows the cover will hide wholly are left out,
// so a full-screen layer under an opaque one costs only what still shows of it.
#pragma once

// As DrawImageStretched, for a picture another is drawn over next under the same drawing state (the cover,
// given as it will be drawn): the rows the cover will hide wholly are left out, the frame coming out the same.
int DrawImageStretchedUnder(int x1, int y1, int x2, int y2, int pic, int trans, int coverX1, int coverY1,
                            int coverX2, int coverY2, int coverPic, int coverTrans);
