; The overflow predicates at the widest width, where unsigned addition and
; both multiplications cannot compute in width w + 1: their lowering makes
; no term wider than the operands. A sum with 0 never overflows; the
; products stand beside false, so that rewriting alone settles each check
; (bit-blasting this width runs out of memory).
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: unsat
(set-logic QF_BV)
(declare-const a (_ BitVec 2147483647))
(declare-const b (_ BitVec 2147483647))
(push 1)
(assert (bvuaddo a (_ bv0 2147483647)))
(check-sat)
(pop 1)
(push 1)
(assert (bvuaddo (_ bv0 2147483647) b))
(check-sat)
(pop 1)
(push 1)
(assert (and (bvuaddo a b) false))
(check-sat)
(pop 1)
(push 1)
(assert (and (bvumulo a b) false))
(check-sat)
(pop 1)
(push 1)
(assert (and (bvsmulo a b) false))
(check-sat)
(pop 1)
