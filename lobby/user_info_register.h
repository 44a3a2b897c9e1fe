#pragma once
// Makes the lobby and the table list able to open the account screens: the user information page, the
// settings and customer-service dialogs and the bank (room mode when the opener passes a first argument
// of 1). Called once at start-up, next to the lobby's own registrations.
void RegisterAccountLayers();
