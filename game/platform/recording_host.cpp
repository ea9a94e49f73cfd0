/*
 * Writes every host call into one list, in call order, as a method name with its arguments turned
 * into text. Queries are recorded too and then answered from public fields that the test sets.
 * Commands only leave their record: nothing is played, shown or scheduled.
 */
#include "game/platform/recording_host.h"

namespace glowup {

// Both parameters are taken by value and moved into the list, so a record does not depend on the
// caller's strings.
void RecordingHost::record(std::string method, std::vector<std::string> args) {
    calls.push_back({std::move(method), std::move(args)});
}

bool RecordingHost::canShowVideo() {
    record("canShowVideo");
    return videoReady;
}
void RecordingHost::loadVideo() {
    record("loadVideo");
}
void RecordingHost::showVideo() {
    record("showVideo");
}
void RecordingHost::showShareDialog(const std::string& message, int target, const std::string& imagePath) {
    record("showShareDialog", {message, std::to_string(target), imagePath});
}
void RecordingHost::trackView(const std::string& screenName) {
    record("trackView", {screenName});
}
void RecordingHost::trackEvent(const std::string& category, const std::string& action,
                               const std::string& label) {
    record("trackEvent", {category, action, label});
}
void RecordingHost::showLocalNotification(const std::string& message, int delaySeconds, int id) {
    // Numbers become decimal text in parameter order: a delay of 60 and id 3 are stored as "60"
    // and "3".
    record("showLocalNotification", {message, std::to_string(delaySeconds), std::to_string(id)});
}
void RecordingHost::cancelLocalNotification(int id) {
    record("cancelLocalNotification", {std::to_string(id)});
}
void RecordingHost::showOpenUrl(const std::string& url) {
    record("showOpenUrl", {url});
}
int RecordingHost::getApiLevel() {
    record("getApiLevel");
    return apiLevel;
}
std::string RecordingHost::getVersionNo() {
    record("getVersionNo");
    return versionNo;
}
std::string RecordingHost::getUniqueId() {
    record("getUniqueId");
    return uniqueId;
}

// Matches the name exactly and returns copies, so later calls do not alter the result; an unknown
// name gives an empty list.
std::vector<RecordingHost::Call> RecordingHost::callsOf(const std::string& method) const {
    std::vector<Call> found;
    for (const Call& call : calls) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace glowup
