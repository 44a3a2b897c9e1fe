#pragma once
// The process-wide state as a start of the client over the current writable folder leaves it. The state
// is built once per process and never destroyed, so a test run in one process after others would see
// what they left in it: servers and rooms, users, friends and chats, an invitation, shop and match
// lists, click counts, volumes. A fixture that gives each test a fresh folder calls this after it.
namespace qmtest {

void freshGlobalState();

} // namespace qmtest
