#pragma once
// Makes the social screens reachable from the modules that open them: the lobby and the table list (by
// screen name, lobby/plaza_layers.h) and the table frame (frame/frame_hooks.h: the table chat and its
// bubbles, the friends panel, the invitation panel). Call once at start-up, after the lobby's own
// registrations. Main thread only.
void RegisterSocialScreens();
