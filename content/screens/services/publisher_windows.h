#pragma once

class Node;

/// The publisher's settings window, with its debug window inside it.
void BuildPublisherSettings(Node& root);
