#pragma once
// What the host's two report-back calls do on the main thread: a finished share and the result of a
// custom-face upload.

// Asks the web API for the share reward (request 4) when a rewarded share was started; the pending flag
// is cleared in every case.
void ShareSuccess();

// Posts notification kind 1 sub 6 with the three integers {result, faceId, faceVersion} (result 0:
// success) as its data, not owned: valid only during delivery.
void CustomFaceIDRelust(int result, int faceId, int faceVersion);
