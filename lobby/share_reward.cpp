#include "lobby/share_reward.h"

#include "core/services/android_func.h"
#include "core/state/global_units.h"

void ShareForReward() {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_bShareRewardPending = true;
    const tagBaseConfigValues& c = g->m_BaseConfig;
    switch (c.shareType) {
    case 0:
        CAndroidFunc::SharedToWX(true, c.shareicon.c_str(), c.sharetitle.c_str(), c.sharetext.c_str(),
                                 c.shareurl.c_str());
        break;
    case 1:
        CAndroidFunc::SharedToWXforImage(true, c.shareicon.c_str(), c.shareImg.c_str(), true);
        break;
    default:
        break;
    }
}
