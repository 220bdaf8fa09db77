# Warnings for our own targets only; Qt and other imported headers come in as system headers.
function(quarzel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
endfunction()

# The calculation core must reproduce published figures to the last digit:
# no contraction into fused multiply-adds, no fast-math.
function(quarzel_exact_math target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()
