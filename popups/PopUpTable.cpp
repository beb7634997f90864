// The popups of this library by type number. One line per popup: the type,
// how the manager places it and the popup's factory.
#include "popups/BuyCoinsPopUp.h"
#include "popups/CoinOfferPopUp.h"
#include "popups/MiniRollPopUp.h"
#include "popups/PopUpRegistry.h"

void registerLibraryPopUps(PopUpRegistry& r) {
    r.add(2, PopUpPlacement::Standard, popUpFactory<BuyCoinsPopUp>());
    r.add(5, PopUpPlacement::Standard, popUpFactory<ZD_FreeCoinsPopUp>());
    r.add(12, PopUpPlacement::Standard, popUpFactory<MiniRollPopUp>());
    r.add(13, PopUpPlacement::Standard, popUpFactory<ZD_NotEnoughCoinsPopUp>());
}
