#include <high/High.h>
#include "../high/High.h"
#include "./high/High.h"
#include "low/../high/High.h"
#include "high//High.h"
#include"high/High.h"
	 #	 include	 "high/High.h"
#/* a comment */include/* another */"high/High.h"
%:include "high/High.h"
#inc\
lude "high/\
High.h"
#include_next "high/High.h"
#import "high/High.h"
/* a comment
   over two lines */ #include "high/High.h"
const char *opening = "/*";
#include "high/High.h"
#define HIGH "high/High.h"
#include HIGH
#include "Program.h"
