; On a pushed level, x0_16 = d0_3 defines x0_16, which an assertion of level
; 0 holds: its defining assertion keeps it. Division elimination conjoins
; the constraints of the remainder in d0_3's term with that assertion, and
; AND-flattening moves the conjuncts elsewhere in the window; substituting
; x0_16 there would leave level 0's x0_16 unconstrained and the model would
; falsify (or g0_3 (bvsgt #x997e x0_16)).
; EXPECT: sat
; EXPECT: (((or g0_3 (bvsgt #x997e x0_16)) true))
; EXPECT: unsat
; OPTIONS:
; OPTIONS: pp-elim-bvudiv
; OPTIONS: pp-elim-bvudiv produce-unsat-cores
; OPTIONS: pp-elim-bvudiv pp-elim-extracts pp-contr-ands
; OPTIONS: pp-elim-bvudiv no-pp-embedded no-pp-skeleton-preproc
; OPTIONS: pp-elim-bvudiv pp-variable-subst-norm-diseq pp-variable-subst-norm-bv-ineq
; OPTIONS: pp-elim-bvudiv rewrite-level=1
(set-logic QF_AUFBV)
(set-option :produce-models true)
(declare-fun x0_16 () (_ BitVec 16))
(declare-fun x0_24 () (_ BitVec 24))
(declare-fun x0_64 () (_ BitVec 64))
(declare-fun g0_10 () Bool)
(declare-fun g0_11 () Bool)
(assert (or g0_11 (and (bvsge x0_16 x0_16) (bvugt x0_24 x0_24))))
(declare-fun d0_1 () (_ BitVec 12))
(declare-fun g0_3 () Bool)
(assert (or g0_3 (bvsgt #x997e x0_16)))
(declare-fun d0_3 () (_ BitVec 16))
(assert (= d0_3 (concat (bvsmod #b10101 ((_ extract 28 24) x0_64)) ((_ extract 11 1) d0_1))))
(push 1)
(assert (=> g0_11 (= d0_3 x0_16)))
(assert (=> g0_3 (not g0_10)))
(check-sat)
(get-value ((or g0_3 (bvsgt #x997e x0_16))))
(pop 1)
; The definition in the other order, with g0_3 false: then no value of
; x0_16 below #x997e is d0_3's.
(push 1)
(assert (=> g0_3 (not g0_10)))
(assert (=> g0_11 (= x0_16 d0_3)))
(assert (not g0_3))
(check-sat)
(pop 1)
