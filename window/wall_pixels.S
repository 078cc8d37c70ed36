/* The wall's pixels as the build decoded them (window/wall_pixels.h), kept
   in the program's read-only data: aligned so that a QImage can draw them
   where they lie. WALL_PIXELS names the file. */
    .section .rodata
    .balign 64
    .globl tollivane_wall_pixels
    .type tollivane_wall_pixels, @object
tollivane_wall_pixels:
    .incbin WALL_PIXELS
    .globl tollivane_wall_pixels_end
tollivane_wall_pixels_end:
    .section .note.GNU-stack, "", @progbits
