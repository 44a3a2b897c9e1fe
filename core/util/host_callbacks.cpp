#include "core/util/host_callbacks.h"

#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"

void ShareSuccess() {
    CGlobalUnits* state = Singleton<CGlobalUnits>::getInstance();
    const bool rewarded = state->m_bShareRewardPending;
    state->m_bShareRewardPending = false;
    if (!rewarded) return;
    CHTTPRequest::getInstance()->SendWebRequest(4,
                                                {state->m_UserData.dwUserID, state->m_UserData.szPassword});
}

void CustomFaceIDRelust(int result, int faceId, int faceVersion) {
    int data[3] = {result, faceId, faceVersion};
    CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_HTTP, 6, data, false));
}
