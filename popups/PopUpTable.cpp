// The popups of this library by type number. One line per popup: the type,
// how the manager places it and the popup's factory.
#include "popups/BuyCoinsPopUp.h"
#include "popups/CoinOfferPopUp.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/MiniRollPopUp.h"
#include "popups/PopUpRegistry.h"
#include "popups/ZD_FreeHintsPopUp.h"

void registerLibraryPopUps(PopUpRegistry& r) {
    r.add(2, PopUpPlacement::Standard, popUpFactory<BuyCoinsPopUp>());
    r.add(5, PopUpPlacement::Standard, popUpFactory<ZD_FreeCoinsPopUp>());
    r.add(12, PopUpPlacement::Standard, popUpFactory<MiniRollPopUp>());
    r.add(13, PopUpPlacement::Standard, popUpFactory<ZD_NotEnoughCoinsPopUp>());
    r.add(45, PopUpPlacement::Standard, popUpFactory<ZD_FreeHintsPopUp>());
    r.add(46, PopUpPlacement::Standard, popUpFactory<FreeHintsClaimPopup>());
}
