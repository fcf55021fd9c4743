/* Identifiers of the executable's resources that both the resource script
   and the tool preparing the icon group name. Plain C: the resource
   compiler's preprocessor reads it too. */
#pragma once

#define KORVALE_ICON_IMAGE_ID 30001
