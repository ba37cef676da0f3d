#pragma once

#include "platform/AnalysisEventIdList.h"
#include "platform/UnityCallJavaMgr.h"

/// Sends an analytics event with one value.
inline void report(const char* eventId, const std::string& value) {
    UnityCallJavaMgr::Instance().AnalysisReportEvent(eventId, value);
}
