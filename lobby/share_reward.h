#pragma once
// A WeChat share that earns the share reward: the pending flag is set first, so that the host's
// share-success callback asks the server for the reward; then the base configuration's "shareType" picks
// what is shared (0 the share link, 1 the share picture, anything else nothing). Main thread only.
void ShareForReward();
