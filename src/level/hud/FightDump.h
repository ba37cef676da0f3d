#pragma once

class Fight;

/// Logs the state of the hero and of every live monster, for a developer whose fight is stuck.
void logFightDump(const Fight& fight);
