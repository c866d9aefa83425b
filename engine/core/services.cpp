/*
 * Keeps the current engine's services findable by type index and destroys them last made first. A
 * service that asks for another in its constructor is adopted after it, and so ends before it.
 */
#include "engine/core/services.h"

#include "engine/core/event_bus.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"

Services::Services() {
    Expect(!_current, "only one engine can exist at a time");
    _current = this;
}

Services::~Services() {
    while (!_inOrderOfMaking.empty()) {
        // Taken off the list before it ends, because its destructor may cause another service to
        // be adopted; the loop then ends that one too.
        auto [index, service] = std::move(_inOrderOfMaking.back());
        _inOrderOfMaking.pop_back();
        // It can still be found while it ends, since what it owns may ask for it.
        service.reset();
        _byType[index] = nullptr;
    }
    _current = nullptr;
}

void* Services::_Adopt(size_t index, std::shared_ptr<void> service) {
    Expect(_current != nullptr, "there is no engine");
    std::vector<void*>& byType = _current->_byType;
    // Type indices are shared by the whole process, so one may lie beyond this table; max keeps a
    // lower one from shrinking it.
    byType.resize(std::max(byType.size(), index + 1));
    byType[index] = service.get();
    _current->_inOrderOfMaking.emplace_back(index, std::move(service));
    return byType[index];
}

EventBus& Events() { return PerEngine<EventBus>(); }

ContentFaults& Faults() { return PerEngine<ContentFaults>(); }

void ContentFaults::Report(std::string fault) {
    if (std::find(_faults.begin(), _faults.end(), fault) == _faults.end())
        _faults.push_back(std::move(fault));
}
