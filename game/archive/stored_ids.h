#pragma once

class ArchiveManager;

/// Raises the id counters above every id that the other records hold, so that after the loss of
/// the id file nothing new takes the place of something stored. Does not save.
void SkipStoredIDs(ArchiveManager& archive);
