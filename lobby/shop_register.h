#pragma once
// Registers the commerce screens (shop, quick offer, exchange, bag, activities and their pop-ups,
// records) with the lobby's screen makers. Called once at start-up.
void RegisterCommerceLayers();
