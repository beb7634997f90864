// The popups of this library by type number. One line per popup: the type,
// how the manager places it and the popup's factory.
#include "popups/BuyCoinsPopUp.h"
#include "popups/CoinOfferPopUp.h"
#include "popups/DailyBonusPopUp.h"
#include "popups/ExitPopUp.h"
#include "popups/ExitSharePopUp.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/MiniRollPopUp.h"
#include "popups/OutOfHintsPopUp.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "popups/UiBgPopup.h"
#include "popups/ZD_FreeHintsPopUp.h"

void registerLibraryPopUps(PopUpRegistry& r) {
    r.add(2, PopUpPlacement::Standard, popUpFactory<BuyCoinsPopUp>());
    r.add(4, PopUpPlacement::Standard, popUpFactory<DailyBonusPopUp>());
    r.add(5, PopUpPlacement::Standard, popUpFactory<ZD_FreeCoinsPopUp>());
    r.add(6, PopUpPlacement::Unscaled, popUpFactory<ExitPopUp>());
    r.add(12, PopUpPlacement::Standard, popUpFactory<MiniRollPopUp>());
    r.add(13, PopUpPlacement::Standard, popUpFactory<ZD_NotEnoughCoinsPopUp>());
    r.add(45, PopUpPlacement::Standard, popUpFactory<ZD_FreeHintsPopUp>());
    r.add(46, PopUpPlacement::Standard, popUpFactory<FreeHintsClaimPopup>());
    r.add(49, PopUpPlacement::Unscaled, popUpFactory<ZD_HintsInvitePopUp>());
    r.add(50, PopUpPlacement::Unscaled, popUpFactory<ZD_AskHintsPopUp>());
    r.add(51, PopUpPlacement::Unscaled, popUpFactory<ZD_WatchVideoPopUp>());
    r.add(60, PopUpPlacement::Standard, popUpFactory<ExitSharePopUp>());
    r.add(66, PopUpPlacement::Standard, [](const PopUpRequest& q) -> PopUp* {
        return new UiBgPopup(q.closeCallback, q.manager->getBackgroundSpriteForPicker());
    });
}
