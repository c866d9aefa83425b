#pragma once

class KQPfUIMenuMain;
class KQPfUIMenuPlayResultFail;
class KQPfUIMenuPlayResultSuccess;
class Node;

// Each is a canvas of its own under `parent`.
KQPfUIMenuMain& AddMainMenu(Node& parent);
KQPfUIMenuPlayResultSuccess& AddSuccessScreen(Node& parent);
KQPfUIMenuPlayResultFail& AddFailScreen(Node& parent);
