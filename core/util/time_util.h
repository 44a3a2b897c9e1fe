#pragma once
// Time for the screens, read through the engine's clock seam so tests can fix the instant and the zone.
#include <ctime>
#include <string>

// Milliseconds since the epoch.
unsigned long long getTickCount();
// The local calendar time now, in a buffer of the calling thread, valid until its next call.
tm* getTimeTM();
// t (seconds since the epoch) in local time as "YYYY-MM-DD hh:mm", in a buffer of the calling thread,
// valid until its next call.
const char* ll2DateTimeStr(const long long& t);
// The local time now as "hh:mm".
std::string GetNowSystemTime();
// 1 (day) from 06:00 to 17:59, else 0 (night); seconds := the seconds until the next change
// (18:00 by day, 06:00 by night).
int getTimeState(long long& seconds);
