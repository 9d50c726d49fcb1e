#pragma once

// Steps an icon index by delta among count icons, wrapping round at both ends.
int stepIcon(int index, int delta, int count);
