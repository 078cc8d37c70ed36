#pragma once

// Sets how long the pointer must rest on a control before its hint shows.
void setHintDelay(int milliseconds);
