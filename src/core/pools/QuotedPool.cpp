/*
 * Keeps idle objects in one queue per type_index, behind one lock, in a Singleton private to this
 * file. put clears and appends; take hands out the front or null, on which Get makes a new object.
 */
#include "core/pools/QuotedPool.h"

#include <mutex>
#include <queue>
#include <unordered_map>

#include "core/Singleton.h"

namespace {

using Quoteds = std::queue<std::unique_ptr<IQuoted>>;

struct Queues : Singleton<Queues> {
    std::recursive_mutex mutex;  // a Clear() may give back objects of its own
    std::unordered_map<std::type_index, Quoteds> quotedDic;
};

}  // namespace

void QuotedPool::Return(std::unique_ptr<IQuoted> quoted) {
    // Bound before the move: function arguments have no fixed order, and typeid of an emptied
    // pointer would throw.
    const IQuoted& object = *quoted;
    put(typeid(object), std::move(quoted));
}

std::unique_ptr<IQuoted> QuotedPool::take(std::type_index type) {
    Queues& queues = Queues::Instance();
    const std::scoped_lock lock(queues.mutex);
    Quoteds& idle = queues.quotedDic[type];
    if (idle.empty())
        return nullptr;
    std::unique_ptr<IQuoted> oldest = std::move(idle.front());
    idle.pop();
    return oldest;
}

void QuotedPool::put(std::type_index type, std::unique_ptr<IQuoted> quoted) {
    Queues& queues = Queues::Instance();
    const std::scoped_lock lock(queues.mutex);
    quoted->Clear();
    queues.quotedDic[type].push(std::move(quoted));
}
