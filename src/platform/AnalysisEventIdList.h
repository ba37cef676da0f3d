/*
 * Holds the texts that AnalysisReportEvent hands to the host as the first argument of its onEvent
 * call.
 */
#pragma once

/// The ids of the analytics events.
namespace AnalysisEventIdList {

// Goes out for new users only: AnalysisReportEvent compares against this text and drops the event
// when GetISNewUser is false.
inline constexpr const char* NewUserBehavior = "NewUserBehavior";
inline constexpr const char* EnterChapter = "EnterChapter";
inline constexpr const char* FinishChapter = "FinishChapter";
inline constexpr const char* DoubleLv = "DoubleLv";
inline constexpr const char* Revive = "Revive";
inline constexpr const char* SkillShow = "SkillShow";
inline constexpr const char* SkillGet = "SkillGet";
inline constexpr const char* SkillComb = "SkillComb";
inline constexpr const char* RefreshSkill = "RefreshSkill";
inline constexpr const char* Buy = "Buy";
inline constexpr const char* Quest = "Quest";
inline constexpr const char* Active = "Active";
inline constexpr const char* SkillUpgrade = "SkillUpgrade";
inline constexpr const char* IdleReward = "IdleReward";

}  // namespace AnalysisEventIdList
