#include "platform/filmplayer.h"
