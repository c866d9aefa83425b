/*
 * Compares each step's contacts with those of the step before and tells listeners on both sides
 * what ended and what began. Update first brings the contacts into one form, sorted and without
 * doubles, because the comparison relies on that order.
 */
#include "engine/physics/contact_tracker.h"

namespace {

// Point and normal are left out, so a contact that merely slides along is still the same contact.
auto KeyOf(const Contact& contact) {
    return std::tuple(contact.first.serial, contact.second.serial, contact.isTrigger);
}

Contact Reversed(const Contact& contact) {
    return {contact.second, contact.first, contact.isTrigger, contact.point, -contact.normal};
}

std::vector<Contact> Without(const std::vector<Contact>& all, const std::vector<Contact>& some) {
    std::vector<Contact> rest;
    // Both lists must be sorted by KeyOf. The results are copied from the first, so an exit
    // reports the point and normal last seen.
    std::ranges::set_difference(all, some, std::back_inserter(rest), {}, KeyOf, KeyOf);
    return rest;
}

/// Components are destroyed only at the end of the frame, but a listener may add more.
void TellFirst(const Contact& contact, bool begins) {
    const Node& node = contact.first.collider->GetNode();
    Collider& other = *contact.second.collider;
    const Collision collision{other, contact.point, contact.normal};
    for (size_t i = 0; i < node.Components().size() && node.IsActiveInHierarchy(); ++i) {
        auto* listener = As<ContactListener>(node.Components()[i].get());
        if (listener && contact.isTrigger)
            begins ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
        else if (listener)
            begins ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
    }
}

void Tell(const std::vector<Contact>& contacts, bool begin) {
    for (const Contact& contact : contacts) {
        // Asked again for each contact, as a listener called earlier in this loop may have
        // switched a collider off. One re-enabled under a new serial gets a fresh enter but no
        // exit for the old contact.
        if (!contact.first.IsStillThere() || !contact.second.IsStillThere())
            continue;
        TellFirst(contact, begin);
        TellFirst(Reversed(contact), begin);
    }
}

}  // namespace

bool Contact::Side::IsStillThere() const { return collider && collider->_serial == serial; }

void ContactTracker::Update(std::vector<Contact> contacts) {
    for (Contact& contact : contacts)
        if (contact.first.serial > contact.second.serial)
            contact = Reversed(contact);
    std::ranges::stable_sort(contacts, {}, KeyOf);
    contacts.erase(std::ranges::unique(contacts, {}, KeyOf).begin(), contacts.end());

    const std::vector<Contact> ended = Without(_current, contacts);
    const std::vector<Contact> begun = Without(contacts, _current);
    _current = std::move(contacts);
    Tell(ended, false);
    Tell(begun, true);
}
